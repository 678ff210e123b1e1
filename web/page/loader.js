// The page's parts come packed (raw deflate, in base 85), so the one file stays small: the face
// apart, and in one piece the style, the window's markup, the script and the module.
// Unpacking is the browser's own; nothing is fetched. The bytes go in as a Response's body, read
// in the page's own process (a Blob's stream is served by the browser's, a few hops later).
// Four bytes in five characters of 85 (a group short of five is the last, with fewer bytes):
// the printable ASCII but for the quote, the backslash and "<", from "!" on. A digit's value by
// its character's code, from a table: the loop runs once, mostly before the engine compiles it.
const bytesOf = (text) => {
  const digit = new Uint8Array(127);
  for (let c = 33, d = 0; c < 127; ++c) if (c != 34 && c != 60 && c != 92) digit[c] = d++;
  const length = text.length;
  const bytes = new Uint8Array(Math.ceil(length / 5) * 4);
  // The characters as bytes, a last group short of five filled with the largest digit.
  const chars = new TextEncoder().encode(text + 'xxxx');
  for (let i = 0, o = 0; i < length; i += 5, o += 4) {
    const value =
      (((digit[chars[i]] * 85 + digit[chars[i + 1]]) * 85 + digit[chars[i + 2]]) * 85 + digit[chars[i + 3]]) * 85 +
      digit[chars[i + 4]];
    // Big-endian, the value taken modulo 2 ** 32 (a last group's filling can pass it).
    bytes[o] = value / 2 ** 24;
    bytes[o + 1] = value >> 16;
    bytes[o + 2] = value >> 8;
    bytes[o + 3] = value;
  }
  return bytes.subarray(0, Math.floor(length / 5) * 4 + Math.max(0, (length % 5) - 1));
};
const unpack = async (packed) =>
  new Response(new Response(bytesOf(packed)).body.pipeThrough(new DecompressionStream('deflate-raw'))).arrayBuffer();
// The face, unpacked when first asked for (the script asks once the window is up, or before, to
// draw the labels at a ratio other than 1). Without it the texts take the browser's, and the
// game still plays. Its text comes in a script after this one (givenFace), so that the parser
// reaches this one, and the code, without reading the face first.
let face, givenFace;
const packedFace = new Promise((given) => (givenFace = given));
const songFace = () => face || (face = packedFace.then(unpack).then((bytes) => {
  const font = new FontFace('Morvek Song', bytes);
  document.fonts.add(font);
  return font.load();
}).catch(() => {}));
// The lengths of the style, the markup and the script (4 bytes each, little-endian), the three
// texts, the module. The script (emscripten's glue, then shell.js) runs as the page's own, in
// its global scope, as an inline script would.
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
  document.head.append(Object.assign(document.createElement('script'), { textContent: script }));
  // The window laid out while the module compiles, rather than once it runs.
  document.body.getBoundingClientRect();
}, () => document.body.append('这个浏览器无法打开 Morvek：它没有 DecompressionStream。'));
// Beside the code where the labels will need it at once.
if (devicePixelRatio !== 1) songFace();
