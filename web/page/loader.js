// The page's parts come packed (raw deflate, base64), so the one file stays small: the face,
// and the module with its script. Unpacking is the browser's own; nothing is fetched.
const unpack = (packed) =>
  new Response(
    new Blob([Uint8Array.from(atob(packed), (c) => c.charCodeAt(0))]).stream().pipeThrough(new DecompressionStream('deflate-raw'))
  ).arrayBuffer();
const songFace = unpack(FACE).then((bytes) => {
  const face = new FontFace('Morvek Song', bytes);
  document.fonts.add(face);
  return face.load();
});
// The script's length (4 bytes, little-endian), the script (emscripten's glue, then shell.js),
// the module. The script runs as the page's own, in its global scope.
unpack(CODE).then((bytes) => {
  const length = new DataView(bytes).getUint32(0, true);
  window.Module = { wasm: new Uint8Array(bytes, 4 + length) };
  (0, eval)(new TextDecoder().decode(new Uint8Array(bytes, 4, length)));
});
