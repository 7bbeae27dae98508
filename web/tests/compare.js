// How far two pictures of the same frame lie apart, leaving out the texts (the two builds raster
// their glyphs with different libraries, so a word may sit a pixel aside or be shaded otherwise).
'use strict';

// Boxes in pixels from the top-left, grown by a margin for the glyphs' antialiased edges.
function textMask(width, height, boxes, margin) {
  const mask = new Uint8Array(width * height);
  for (const box of boxes) {
    const x0 = Math.max(0, Math.floor(box.x - margin)), x1 = Math.min(width, Math.ceil(box.x + box.width + margin));
    const y0 = Math.max(0, Math.floor(box.y - margin)), y1 = Math.min(height, Math.ceil(box.y + box.height + margin));
    for (let y = y0; y < y1; y++) mask.fill(1, y * width + x0, y * width + x1);
  }
  return mask;
}

// The mean absolute difference of the red, green and blue samples, 0 to 1, over the pixels outside
// the boxes; and how many pixels that was.
function compareOutsideBoxes(a, b, boxes, margin = 2) {
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`the pictures differ in size: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  const mask = textMask(a.width, a.height, boxes, margin);
  let sum = 0;
  let compared = 0;
  for (let i = 0; i < mask.length; i++) {
    if (mask[i]) continue;
    const o = i * 4;
    sum += Math.abs(a.data[o] - b.data[o]) + Math.abs(a.data[o + 1] - b.data[o + 1]) + Math.abs(a.data[o + 2] - b.data[o + 2]);
    compared++;
  }
  return { mean: compared ? sum / (compared * 3 * 255) : 0, compared };
}

module.exports = { compareOutsideBoxes, textMask };
