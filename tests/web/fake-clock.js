// Installed before the page's own scripts: the page's timeouts and performance.now run on a
// clock that only the check moves, so that every tick is one the check asked for. Every delay
// the page arms is written down. window.fakeClock is the check's handle on it.
// The page's timeouts are those its timer functions arm (kPageTimers, the caller's name on the
// stack). Any other one in the page's window, a driver's script waiting with a timeout of its
// own, runs on the real clock as its maker expects, and is neither counted nor moved by the
// check: on a loaded machine drivers arm them at times of their own.
(() => {
  const kPageTimers = ['armTimer', 'armRepeat'];  // the drop timer, a held button's repeat
  const kFirstId = 2 ** 30;  // above the browser's own ids, which clearTimeout must still reach
  const timers = new Map();  // id -> {callback, args, at, delay, caller}
  let now = 0;
  let nextId = kFirstId;
  const armed = [];    // every delay the page asked of the drop timer, in order
  const repeats = [];  // and of the others
  const others = [];   // the timeouts left to the real clock: {delay, caller}
  let unknown = '';    // why a timeout's maker could not be told, if it could not
  const intervals = [];  // setInterval would keep a beat of its own: the page must not use it
  const realSetInterval = window.setInterval;
  const realSetTimeout = window.setTimeout;
  const realClearTimeout = window.clearTimeout;

  // The function that called setTimeout, by the stack's second frame ('' when it has no name),
  // or null when the stack does not say. Chromium writes "    at name (where)", Gecko and
  // WebKit "name@where"; the first frame is this file's own.
  const callerOf = (stack) => {
    if (typeof stack !== 'string')
      return null;
    const frames = stack.split('\n').filter((line) => line.trim() && line.trim() !== 'Error');
    if (frames.length < 2)
      return null;
    const named = /^\s*at (?:async )?(\S+) \(/.exec(frames[1]) || /^([^@\s]*)@/.exec(frames[1]);
    return named ? named[1].replace(/^.*[.\s]/, '') : '';
  };

  window.setTimeout = function (callback, delay = 0, ...args) {
    const caller = callerOf(new Error().stack);
    if (caller === null)
      unknown = `no stack names the maker of a ${delay} ms timeout`;
    if (!kPageTimers.includes(caller)) {
      others.push({ delay: Number(delay) || 0, caller });
      return realSetTimeout.call(this, callback, delay, ...args);
    }
    const id = nextId++;
    const wait = Math.max(0, Number(delay) || 0);
    timers.set(id, { callback, args, at: now + wait, delay: wait, caller });
    (caller === kPageTimers[0] ? armed : repeats).push(wait);
    return id;
  };
  window.clearTimeout = function (id) {
    if (id >= kFirstId)
      timers.delete(id);
    else
      realClearTimeout.call(this, id);
  };
  window.setInterval = (...args) => { intervals.push(args[1]); return realSetInterval(...args); };
  performance.now = () => now;

  const earliest = (until) => {
    let first = null;
    for (const [id, timer] of timers)
      if (timer.at <= until && (!first || timer.at < first[1].at))
        first = [id, timer];
    return first;
  };
  const fire = ([id, timer], late) => {
    timers.delete(id);
    now = timer.at + late;
    if (typeof timer.callback === 'function')
      timer.callback(...timer.args);
  };

  const dropIds = () => [...timers.keys()].filter((id) => timers.get(id).caller === kPageTimers[0]);

  window.fakeClock = {
    now: () => now,
    // Moves the clock by ms, running every timer that falls due on the way, in order; how many.
    advance(ms) {
      const until = now + ms;
      let ran = 0;
      for (let next; (next = earliest(until)); ++ran)
        fire(next, 0);
      now = until;
      return ran;
    },
    // The drop timer armed last, if still pending, whatever older ones a page left pending when
    // it disarmed it ({delay, left}, or null).
    newest() {
      const ids = dropIds();
      if (!ids.length)
        return null;
      const timer = timers.get(Math.max(...ids));
      return { delay: timer.delay, left: timer.at - now };
    },
    // Runs the drop timer armed last, late by ms (a busy event loop), and before it every other one due
    // by then; its delay, or null if none is pending.
    fireNewest(late = 0) {
      const ids = dropIds();
      if (!ids.length)
        return null;
      const id = Math.max(...ids);
      const timer = timers.get(id);
      timers.delete(id);
      for (let next; (next = earliest(timer.at));)
        fire(next, 0);
      fire([id, timer], late);
      return timer.delay;
    },
    // The delays of all pending timers and what is left of them, soonest first.
    pending: () => [...timers.values()].sort((a, b) => a.at - b.at)
      .map((t) => ({ delay: t.delay, left: t.at - now })),
    // The delays the page armed the drop timer for since the last call; an error if some
    // timeout's maker could not be told, since then a driver's could be counted as the page's or
    // the page's missed.
    takeArmed() {
      if (unknown)
        throw new Error(`fake-clock.js cannot tell the page's timeouts from others': ${unknown}`);
      return armed.splice(0);
    },
    // The timeouts left to the real clock since the last call, for a check's message.
    takeOthers: () => others.splice(0),
    // The delays of the page's other timeouts (a held button's repeat) since the last call.
    takeRepeats: () => repeats.splice(0),
    intervals,
  };
})();
