// For an engine whose driver cannot emulate a touch screen: the page asked whether the pointer
// is coarse hears yes, as on a phone, and nothing else changes.
(() => {
  const real = window.matchMedia.bind(window);
  window.matchMedia = (query) => query.replace(/\s/g, '') !== '(pointer:coarse)' ? real(query)
    : { matches: true, media: query, addEventListener() {}, removeEventListener() {} };
})();
