// Installed before the page's own scripts: the page's setTimeout, wrapped on the real clock, so
// that the benchmark sees when each tick starts and whether the tick armed the next one itself.
// window.tickTimes holds {tick: ms} for a tick's start and {arm: ms, fromTick} for an arming; a
// fast drop presses Down again whenever a tick arms more than the fast interval, as a held key
// repeats, and a game that ended (暂停 disabled) is started again (F5). window.bareTimer(interval)
// runs a bare loop.
(() => {
  const realSetTimeout = window.setTimeout.bind(window);
  const FAST = 10;
  const log = [];
  let inTick = false;
  let armedInTick = false;
  window.tickTimes = log;
  window.fastDrop = false;

  const press = (keyCode, key) => document.activeElement.dispatchEvent(
    new KeyboardEvent('keydown', { keyCode, which: keyCode, key, code: key, bubbles: true, cancelable: true }));
  window.pressDown = () => press(40, 'ArrowDown');
  window.newGame = () => press(116, 'F5');

  // A callback that neither arms the timer again nor ends the game is one the page had disarmed
  // (it may leave those pending): no tick.
  const ended = () => document.getElementById('GamePause').disabled;
  window.setTimeout = (callback, delay = 0, ...args) => {
    if (inTick)
      armedInTick = true;
    log.push({ arm: delay, fromTick: inTick });
    return realSetTimeout(() => {
      const tick = { tick: performance.now() };
      const before = log.length;
      const wasEnded = ended();
      inTick = true;
      armedInTick = false;
      try {
        callback(...args);
      } finally {
        inTick = false;
      }
      const over = !wasEnded && ended();
      if (!armedInTick && !over)
        return;
      log.splice(before, 0, tick);
      if (over)
        realSetTimeout(() => { window.newGame(); if (window.fastDrop) window.pressDown(); }, 0);
      else if (window.fastDrop && log[log.length - 1].arm > FAST)
        realSetTimeout(window.pressDown, 0);
    }, delay);
  };

  // The floor: a timer that arms a full interval again each time it fires, and does nothing else.
  // window.bareStop() ends it.
  let bareRun = 0;
  window.bareStop = () => { ++bareRun; };
  window.bareTimer = (interval) => {
    const run = ++bareRun;
    const beat = () => {
      if (run !== bareRun)
        return;
      log.push({ tick: performance.now() });
      log.push({ arm: interval, fromTick: true });
      realSetTimeout(beat, interval);
    };
    log.push({ arm: interval, fromTick: false });
    realSetTimeout(beat, interval);
  };
})();
