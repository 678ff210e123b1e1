// The Song face's bitmap strikes, drawn pixel by pixel. The desktop builds draw a strike
// wherever the face has one; a page can ask a browser for neither strikes nor unsmoothed text,
// so at a device pixel ratio of 1 it draws the texts from the strikes, and its pixels are theirs.
// tools/cut-strikes.py puts the data in: per pixel size its ascent, descent, characters,
// each field's lowest value and bit count, and the glyphs' bit stream (advance, ink box, ink).
const SongStrikes = ((strikes) => {
  const bySize = new Map();
  for (const [px, ascent, descent, characters, fields, base64] of strikes) {
    // Plain loops: this runs once, before the engine would compile it.
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    let at = 0;
    const glyphs = new Map();
    for (const character of characters) {
      const values = [];
      for (const [low, count] of fields) {
        let value = 0;
        for (const end = at + count; at < end; ++at) value = value * 2 + ((bytes[at >> 3] >> (7 - (at & 7))) & 1);
        values.push(low + value);
      }
      const [advance, left, top, width, height] = values;
      glyphs.set(character.codePointAt(0), { advance, left, top, width, height, ink: at });
      at += width * height;
    }
    bySize.set(px, { ascent, descent, glyphs, bytes });
  }

  const strike = (px) => {
    const found = bySize.get(px);
    if (!found) throw new RangeError(`no ${px}-pixel strike`);
    return found;
  };
  // Every text the window shows was cut into the strikes: a character outside them is a fault.
  const glyph = (found, px, codePoint) => {
    const g = found.glyphs.get(codePoint);
    if (!g) throw new RangeError(`the ${px}-pixel strike has no U+${codePoint.toString(16).toUpperCase()}`);
    return g;
  };

  return {
    sizes: [...bySize.keys()],
    ascent: (px) => strike(px).ascent,
    descent: (px) => strike(px).descent,
    advance: (px, codePoint) => glyph(strike(px), px, codePoint).advance,
    width(px, text) {
      const found = strike(px);
      let sum = 0;
      for (const character of text) sum += glyph(found, px, character.codePointAt(0)).advance;
      return sum;
    },
    // Writes text with its pen starting at (x, baselineY) into image (an ImageData), each ink
    // pixel exactly rgb and opaque, every other one left as it was, nothing outside the image.
    // Returns the text's advance. The pixels go in one by one, as plain stores: a canvas's
    // rectangles or paths cost a call each, and drawing the labels took longer than the rest of
    // the window.
    ink(image, px, text, x, baselineY, rgb) {
      const found = strike(px);
      const bytes = found.bytes;
      const pixels = new Uint32Array(image.data.buffer, image.data.byteOffset, image.width * image.height);
      const width = image.width;
      const height = image.height;
      // R, G, B, A in memory order, whatever the machine's byte order.
      const bytesOfColour = new Uint8Array([rgb[0], rgb[1], rgb[2], 255]);
      const colour = new Uint32Array(bytesOfColour.buffer)[0];
      let pen = x;
      for (const character of text) {
        const g = glyph(found, px, character.codePointAt(0));
        const left = pen + g.left;
        const top = baselineY - g.top;
        for (let row = 0, at = g.ink; row < g.height; ++row, at += g.width) {
          const y = top + row;
          if (y < 0 || y >= height) continue;
          for (let column = 0, bit = at; column < g.width; ++column, ++bit) {
            const pixel = left + column;
            if (pixel >= 0 && pixel < width && (bytes[bit >> 3] >> (7 - (bit & 7))) & 1) pixels[y * width + pixel] = colour;
          }
        }
        pen += g.advance;
      }
      return pen - x;
    },
  };
})(/* strikes */ []);
