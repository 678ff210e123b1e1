// Installed before the page's own scripts where the browser's console cannot be read from
// outside: writes down each error and warning given to the console, and each error nothing
// caught, in window.consoleHeard.
(() => {
  const heard = [];
  window.consoleHeard = heard;
  for (const level of ['error', 'warn']) {
    const own = console[level];
    console[level] = (...args) => {
      heard.push(`${level}: ${args.map(String).join(' ')}`);
      own.apply(console, args);
    };
  }
  addEventListener('error', (e) => heard.push(`error: ${e.message || (e.target && e.target.outerHTML)}`), true);
  addEventListener('unhandledrejection', (e) => heard.push(`error: unhandled rejection: ${e.reason}`));
  document.addEventListener('securitypolicyviolation', (e) => heard.push(`error: ${e.violatedDirective}`));
})();
