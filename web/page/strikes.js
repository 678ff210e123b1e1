// The Song face's bitmap strikes, drawn pixel by pixel. The desktop builds draw a strike
// wherever the face has one; a page can ask a browser for neither strikes nor unsmoothed text,
// so at a device pixel ratio of 1 it draws the texts from the strikes, and its pixels are theirs.
// tools/cut-strikes.py puts the data in: per pixel size its ascent, descent, characters,
// each field's lowest value and bit count, and the glyphs' bit stream (advance, ink box, ink).
const SongStrikes = ((strikes) => {
  const bySize = new Map();
  for (const [px, ascent, descent, characters, fields, base64] of strikes) {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bit = (at) => (bytes[at >> 3] >> (7 - (at & 7))) & 1;
    let at = 0;
    const glyphs = new Map();
    for (const character of characters) {
      const [advance, left, top, width, height] = fields.map(([low, count]) => {
        let value = 0;
        for (; count > 0; --count) value = value * 2 + bit(at++);
        return low + value;
      });
      glyphs.set(character.codePointAt(0), { advance, left, top, width, height, ink: at });
      at += width * height;
    }
    bySize.set(px, { ascent, descent, glyphs, bit });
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
    // Draws text with its pen starting at (x, baselineY), in device pixels of the canvas whatever
    // its transform, shadow or filter, each ink pixel exactly rgb (an sRGB canvas) and every other
    // one left as it was; the clip still holds. Returns the text's advance.
    draw(ctx, px, text, x, baselineY, [r, g, b]) {
      const found = strike(px);
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = "source-over";
      ctx.shadowColor = "transparent";
      ctx.filter = "none";
      ctx.fillStyle = `rgb(${r},${g},${b})`;
      let pen = x;
      for (const character of text) {
        const { advance, left, top, width, height, ink } = glyph(found, px, character.codePointAt(0));
        // Whole-pixel rectangles, a run of ink at a time: nothing for the canvas to smooth.
        for (let row = 0, at = ink; row < height; ++row, at += width) {
          for (let column = 0; column < width; ) {
            const start = column;
            while (column < width && found.bit(at + column)) ++column;
            if (column > start) ctx.fillRect(pen + left + start, baselineY - top + row, column - start, 1);
            else ++column;
          }
        }
        pen += advance;
      }
      ctx.restore();
      return pen - x;
    },
  };
})(/* strikes */ []);
