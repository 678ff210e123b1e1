// The page's parts come packed in base 85, so the one file stays small: the face apart, as WOFF 2,
// and in one piece, in raw deflate, the style, the window's markup, the script and the module.
// Unpacking is the browser's own; nothing is fetched. The bytes go through the inflater by its
// writer and reader, whose promises settle in the page's own microtasks: the code is unpacked
// and running before the parser goes on to the face, with no task between (a Response's body is
// read some tasks later, after the browser's first frame; a Blob's stream is served by the
// browser's process, later still).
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
const unpack = async (packed) => {
  const inflater = new DecompressionStream('deflate-raw');
  const writer = inflater.writable.getWriter();
  writer.write(bytesOf(packed));
  writer.close();
  const reader = inflater.readable.getReader();
  const chunks = [];
  for (let read; !(read = await reader.read()).done; ) chunks.push(read.value);
  const bytes = new Uint8Array(chunks.reduce((length, chunk) => length + chunk.length, 0));
  chunks.reduce((at, chunk) => (bytes.set(chunk, at), at + chunk.length), 0);
  return bytes.buffer;
};
// The face (WOFF 2, which the browser unpacks), registered when first asked for (the script asks
// once the window is up, or before, to draw the labels at a ratio other than 1). Without it the
// texts take the browser's, and the game still plays. Its text comes in a script after this one
// (givenFace), so that the parser reaches this one, and the code, without reading the face first.
let face, givenFace;
const packedFace = new Promise((given) => (givenFace = given));
const songFace = () => face || (face = packedFace.then((text) => {
  const font = new FontFace('Morvek Song', bytesOf(text));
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
