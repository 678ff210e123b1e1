// Installed before the page's own scripts: setTimeout, clearTimeout and performance.now run on a
// clock that only the check moves, so that every tick is one the check asked for. Every delay
// armed is written down. window.fakeClock is the check's handle on it.
(() => {
  const timers = new Map();  // id -> {callback, args, at, delay}
  let now = 0;
  let nextId = 1;
  const armed = [];    // every delay asked for, in order
  const intervals = [];  // setInterval would keep a beat of its own: the page must not use it
  const realSetInterval = window.setInterval;

  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = nextId++;
    const wait = Math.max(0, Number(delay) || 0);
    timers.set(id, { callback, args, at: now + wait, delay: wait });
    armed.push(wait);
    return id;
  };
  window.clearTimeout = (id) => { timers.delete(id); };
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
    // The timer armed last, if still pending: the drop timer, whatever older ones a page left
    // pending when it disarmed it ({delay, left}, or null).
    newest() {
      const ids = [...timers.keys()];
      if (!ids.length)
        return null;
      const timer = timers.get(Math.max(...ids));
      return { delay: timer.delay, left: timer.at - now };
    },
    // Runs the timer armed last, late by ms (a busy event loop), and before it every other one due
    // by then; its delay, or null if none is pending.
    fireNewest(late = 0) {
      const ids = [...timers.keys()];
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
    // The delays armed since the last call.
    takeArmed: () => armed.splice(0),
    intervals,
  };
})();
