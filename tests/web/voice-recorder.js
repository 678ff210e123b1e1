// Installed before the page's own scripts: writes down each text the live region #voice is given,
// as a screen reader would hear it, in window.voiceHeard.
(() => {
  const heard = [];
  window.voiceHeard = heard;
  new MutationObserver((records) => {
    const voice = document.getElementById('voice');
    if (!voice || !records.some((record) => voice.contains(record.target)))
      return;
    const text = voice.textContent.trim();
    if (text)
      heard.push(text);
  }).observe(document, { subtree: true, childList: true, characterData: true });
})();
