// The page's parts come packed (raw deflate, base64), so the one file stays small: the face
// apart, and in one piece the style, the window's markup, the script and the module.
// Unpacking is the browser's own; nothing is fetched. (Comments here stand on lines of their
// own: make-page.py joins the lines.)
const unpack = async (packed) =>
  new Response(
    new Blob([Uint8Array.from(atob(packed), (c) => c.charCodeAt(0))]).stream().pipeThrough(new DecompressionStream('deflate-raw'))
  ).arrayBuffer();
// Without the face the texts take the browser's, and the game still plays.
const songFace = unpack(FACE).then((bytes) => {
  const face = new FontFace('Morvek Song', bytes);
  document.fonts.add(face);
  return face.load();
}).catch(() => {});
// The lengths of the style, the markup and the script (4 bytes each, little-endian), the three
// texts, the module. The script (emscripten's glue, then shell.js) runs as the page's own, in
// its global scope.
unpack(CODE).then((bytes) => {
  let at = 12;
  const part = (index) => {
    const length = new DataView(bytes).getUint32(index * 4, true);
    at += length;
    return new TextDecoder().decode(new Uint8Array(bytes, at - length, length));
  };
  document.head.append(Object.assign(document.createElement('style'), { textContent: part(0) }));
  document.body.insertAdjacentHTML('afterbegin', part(1));
  const script = part(2);
  window.Module = { wasm: new Uint8Array(bytes, at) };
  (0, eval)(script);
}, () => document.body.append('这个浏览器无法打开 Morvek：它没有 DecompressionStream。'));
