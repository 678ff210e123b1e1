// Installed before the page's own scripts: the page's setTimeout, wrapped on the real clock, so
// that the benchmark sees when each tick starts and whether the tick armed the next one itself.
// window.tickTimes holds {tick: ms} for a tick's start and {arm: ms, fromTick} for an arming; a
// fast drop presses Down again whenever a tick arms more than the fast interval, as a held key
// repeats, and a game that ended is started again (F5). window.bareTimer(interval) runs a bare loop.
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

  window.setTimeout = (callback, delay = 0, ...args) => {
    if (inTick)
      armedInTick = true;
    log.push({ arm: delay, fromTick: inTick });
    return realSetTimeout(() => {
      log.push({ tick: performance.now() });
      inTick = true;
      armedInTick = false;
      let slow = false;
      try {
        callback(...args);
      } finally {
        inTick = false;
        slow = armedInTick && log[log.length - 1].arm > FAST;
      }
      if (!armedInTick)  // the game is over
        realSetTimeout(() => { window.newGame(); if (window.fastDrop) window.pressDown(); }, 0);
      else if (window.fastDrop && slow)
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
