// The page's side of the window, what the window system does on the desktop: it makes the
// areas, labels and menu the module asks for, copies the areas' pictures onto their canvases,
// draws the labels, keeps the drop timer, opens the About box, and passes every key, tick and
// command to the module (web/Exports.cpp). It comes after emscripten's glue, in its scope.
// Written without destructuring: emscripten 3.1.6's optimizer drops or garbles it.

const kClockStart = -1;  // Start's seed for games seeded from the clock
const kTab = 9;
let wellArea;  // which area is the well, and which command Start, as makeWindow says
let startCommand;

const areas = [];
const labels = [];
const commands = [];
let ratio = devicePixelRatio || 1;
let lastArea = 0;  // the area that had the focus last, for the menu and the boxes to give back
const $ = (id) => document.getElementById(id);
const gameMenu = $('Game');
const about = $('aboutBox');
const decoder = new TextDecoder();

// A NUL-terminated text, or length bytes of one, out of the module's memory. The memory grows
// when the ratio needs more room, so every read takes a fresh view.
const text8 = (at, length) => {
  const bytes = new Uint8Array(wasmMemory.buffer);
  return decoder.decode(bytes.subarray(at, length === undefined ? bytes.indexOf(0, at) : at + length));
};
const text16 = (at, length) => String.fromCharCode(...new Uint16Array(wasmMemory.buffer, at, length));

// Units as CSS px at the window's ratio, on a whole device pixel.
const cssOf = (units) => Math.round(units * ratio) / (devicePixelRatio || 1) + 'px';

// Where the client area's parts stand, placed anew at every ratio.
const placed = [];
const position = (element) => {
  const box = element.box;
  Object.assign(element.style, { left: cssOf(box[0]), top: cssOf(box[1]), width: cssOf(box[2]), height: cssOf(box[3]) });
};
const place = (element, left, top, width, height) => {
  element.box = [left, top, width, height];
  placed.push(element);
  position(element);
  $('client').append(element);
};

// What Alt with a letter does, by the key's code ("KeyG"): the menu bar's own mnemonics.
const mnemonicActions = {};

// "游戏(&G)": the letter after & underlined, and with action, Alt with it does that. Returns the
// key that chooses it with Alt, if any.
const setMnemonic = (element, caption, action) => {
  const parts = caption.split('&');
  const after = parts[1];
  element.replaceChildren(parts[0]);
  if (after === undefined) return '';
  const letter = document.createElement('u');
  letter.textContent = after[0];
  element.append(letter, after.slice(1));
  if (action) mnemonicActions['Key' + after[0].toUpperCase()] = action;
  return 'Alt+' + after[0];
};

const cssRgb = (rgb) => `rgb(${rgb >> 16}, ${(rgb >> 8) & 0xff}, ${rgb & 0xff})`;

function makeWindow(caption, gameMenuCaption, endedText, well, start) {
  document.title = text8(caption);
  wellArea = well;
  startCommand = start;
  $('GameMenu').setAttribute('aria-keyshortcuts', setMnemonic($('GameMenu'), text8(gameMenuCaption), openMenu));
  $('endedText').textContent = text8(endedText);
}

function makeArea(area, name, accessibleName, left, top, width, height, border, back) {
  const canvas = document.createElement('canvas');
  canvas.id = text8(name);
  canvas.className = 'area';
  canvas.tabIndex = 0;
  canvas.inputMode = 'none';  // no input method: a Chinese one must never eat an arrow key
  canvas.setAttribute('role', 'application');
  canvas.setAttribute('aria-label', text8(accessibleName));
  canvas.addEventListener('focus', () => (lastArea = area));
  canvas.addEventListener('pointerdown', () => canvas.focus({ preventScroll: true }));
  // A finger's or a pen's stroke, each of its own, in CSS px and ms (Gesture): down, move, up,
  // cancel, as the module numbers them. A mouse only clicks, as on the desktop. The browser
  // makes nothing of a finger here: no tap, no fling, no mouse events after it, where it lets the
  // page say so (a touch it hands over from beside the area it may not).
  ['touchstart', 'touchend'].forEach((type) => canvas.addEventListener(type, (event) => event.cancelable && event.preventDefault()));
  ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'].forEach((type, phase) =>
    canvas.addEventListener(type, (event) => {
      if (event.pointerType === 'mouse') return;
      if (!phase) {
        canvas.setPointerCapture(event.pointerId);
        event.preventDefault();  // no mouse events after a pen either
      }
      _Touch(area, event.pointerId, phase, event.clientX, event.clientY, performance.now(), zoom);
    })
  );
  // Border included: the canvas holds the surface, its padding the sunken edge.
  canvas.border = border;
  canvas.style.background = cssRgb(back);
  place(canvas, left, top, width - 2 * border, height - 2 * border);
  areas[area] = canvas;
  // Read back by checks and screenshots: kept in memory, where putImageData writes anyway.
  canvas.context = canvas.getContext('2d', { willReadFrequently: true });
}

// Device pixels at the ratio they were drawn for; the canvas's CSS size follows, so that each
// of them is one pixel of the screen. WebKit draws a canvas on whole CSS px of its own box: so
// the padding (the sunken edge) keeps the edge's whole CSS px and the canvas its picture that
// much further in (canvas.offset), in a canvas of whole CSS px, its clear margin over the edge;
// and the fitted window's canvases are transformed, which WebKit draws from their own origin.
function sizeArea(area, width, height, drawnAt) {
  const canvas = areas[area];
  const screen = devicePixelRatio || 1;
  const exact = drawnAt === ratio;
  const edge = Math.round(canvas.border * ratio);  // device pixels
  const padding = exact ? Math.floor(edge / screen) : canvas.border * zoom;
  const offset = (canvas.offset = exact ? edge - padding * screen : 0);
  const whole = (pixels) => (exact ? Math.ceil((offset + pixels) / screen) * screen : pixels);
  // The padding on the far side, to the edge's far end.
  const far = (pixels) => (exact ? (2 * edge + pixels - whole(pixels)) / screen - padding : padding) + 'px';
  canvas.picture = [width, height];
  canvas.width = whole(width);
  canvas.height = whole(height);
  Object.assign(canvas.style, {
    width: (exact ? canvas.width / screen : (width / drawnAt) * zoom) + 'px',
    height: (exact ? canvas.height / screen : (height / drawnAt) * zoom) + 'px',
    padding: `${padding}px ${far(width)} ${far(height)} ${padding}px`,
    transform: zoom === 1 ? '' : 'translate(0)',
  });
}

// The module's pictures come in a canvas's byte order, R, G, B, A (web/CanvasBytes.h).
const imageOf = (bits, width, height) => new ImageData(new Uint8ClampedArray(wasmMemory.buffer, bits, width * height * 4), width);

function showArea(area, bits, left, top, width, height) {
  const canvas = areas[area];
  canvas.context.putImageData(imageOf(bits, width, height), left + canvas.offset, top + canvas.offset);
}

// As a picture of its own: a data URL, which the browser does not fetch. It is no part of the
// window, and its PNG takes longer than an area's picture: it comes after the window's first
// frame, or at once in a tab opened behind others, which draws no frames.
function setIcon(bits, size) {
  const image = new ImageData(imageOf(bits, size, size).data.slice(), size);
  const make = () => {
    const canvas = document.createElement('canvas');
    canvas.width = canvas.height = size;
    canvas.getContext('2d').putImageData(image, 0, 0);
    document.querySelector('link[rel=icon]').href = canvas.toDataURL();
  };
  if (document.hidden) make();
  else requestAnimationFrame(() => setTimeout(make));
}

function describeArea(area, text, length) {
  areas[area].setAttribute('aria-description', text8(text, length));
}

// Labels: a canvas each, named by its text.

// Laid out at 96 dpi with the strikes' metrics at any ratio, as the form's layout is.
const smoothFont = (pixels) => pixels + 'px "Morvek Song"';

function textWidth(pixels, run, length) {
  return SongStrikes.width(pixels, text16(run, length));
}

function makeLabel(index, name, left, top, width, height, pixels, rgb, sizedToText) {
  const canvas = document.createElement('canvas');
  canvas.id = text8(name);
  canvas.setAttribute('role', 'img');
  place(canvas, left, top, width, height);
  canvas.context = canvas.getContext('2d', { willReadFrequently: true });
  labels[index] = { canvas, width, height, pixels, rgb: [rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff], sizedToText };
}

function setLabel(index, text, length, lines, count) {
  const label = labels[index];
  label.text = text16(text, length);
  const words = new Uint32Array(wasmMemory.buffer, lines, count * 3);  // WrappedLine: from, to, top
  label.lines = count ? Array.from({ length: count }, (_, i) => words.slice(i * 3, i * 3 + 3)) : [[0, length, 0]];
  label.canvas.setAttribute('aria-label', label.text);
  drawLabel(label);
}

// From the strikes at a ratio of 1, the desktop's pixels; from the outlines, smooth, at others.
function drawLabel(label) {
  const canvas = label.canvas;
  const pixels = label.pixels;
  const rgb = label.rgb;
  const width = label.sizedToText ? Math.min(label.width, SongStrikes.width(pixels, label.text)) : label.width;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(label.height * ratio);
  canvas.style.width = canvas.width / (devicePixelRatio || 1) + 'px';
  canvas.style.height = canvas.height / (devicePixelRatio || 1) + 'px';
  const context = canvas.context;
  // At a ratio of 1 the strikes' pixels go into a picture of the canvas, put at once (a canvas
  // of no pixels has none to draw); setting a font costs a look-up of the face, which they do
  // not need.
  const image = ratio === 1 && canvas.width * canvas.height && context.createImageData(canvas.width, canvas.height);
  context.fillStyle = `rgb(${rgb})`;
  if (ratio !== 1) context.font = smoothFont(pixels * ratio);
  for (const line of label.lines) {
    const text = label.text.slice(line[0], line[1]);
    const baseline = line[2] + SongStrikes.ascent(pixels);
    if (image) SongStrikes.ink(image, pixels, text, 0, baseline, rgb);
    else context.fillText(text, 0, baseline * ratio);
  }
  if (image) context.putImageData(image, 0, 0);
}

// The menu bar: the game menu's items and the About command, as the module's table has them.

function makeCommand(command, name, caption, keyText, enabled, inGameMenu) {
  const button = document.createElement('button');
  button.id = text8(name);
  button.tabIndex = -1;
  button.setAttribute('role', 'menuitem');
  const title = document.createElement('span');
  const mnemonic = setMnemonic(title, text8(caption), inGameMenu ? null : () => _Choose(command));
  const key = text8(keyText);
  const shortcut = document.createElement('kbd');
  shortcut.textContent = key;
  if (key || mnemonic) button.setAttribute('aria-keyshortcuts', key || mnemonic);
  button.append(title, shortcut);
  button.addEventListener('click', () => {
    closeMenu();
    _Choose(command);
  });
  (inGameMenu ? gameMenu : $('menubar')).append(button);
  commands[command] = { button, title };
  setEnabled(command, enabled);
  // 退出's panel offers the game anew with the Start command's caption.
  if (command === startCommand) $('again').replaceChildren(text8(caption), shortcut.cloneNode(true));
}

function setCaption(command, caption, length) {
  setMnemonic(commands[command].title, text8(caption, length));
}

function setEnabled(command, enabled) {
  const button = commands[command].button;
  button.disabled = !enabled;
  button.setAttribute('aria-disabled', !enabled);
}

const menuOpen = () => !gameMenu.hidden;

function openMenu() {
  gameMenu.hidden = false;
  $('GameMenu').setAttribute('aria-expanded', true);
  moveInMenu(0);
}

function closeMenu() {
  if (!menuOpen()) return;
  gameMenu.hidden = true;
  $('GameMenu').setAttribute('aria-expanded', false);
  areas[lastArea].focus({ preventScroll: true });
}

// To the first item that can be chosen (step 0), or the next one up or down.
function moveInMenu(step) {
  const items = [...gameMenu.children].filter((item) => !item.disabled);
  const at = items.indexOf(document.activeElement);
  const next = step === 0 || at < 0 ? 0 : (at + step + items.length) % items.length;
  if (items[next]) items[next].focus({ preventScroll: true });
  else gameMenu.focus({ preventScroll: true });
}

$('GameMenu').addEventListener('click', () => (menuOpen() ? closeMenu() : openMenu()));
document.addEventListener('pointerdown', (event) => {
  if (menuOpen() && !$('menubar').contains(event.target)) closeMenu();
  // A click beside the controls leaves the focus where it was, as in a desktop window.
  if (!event.target.closest('button, .area, dialog')) event.preventDefault();
  touching = event.pointerType !== 'mouse';
});
// A finger held still is a tap in waiting, not a call for the browser's menu.
document.addEventListener('contextmenu', (event) => touching && event.preventDefault());

// The keys: the window's key preview, then the menu's and Tab's own.

// Up and Down go through the open menu; Left, Right and Escape close it.
const menuKeys = { ArrowDown: 1, ArrowUp: -1, ArrowLeft: 0, ArrowRight: 0, Escape: 0 };

document.addEventListener(
  'keydown',
  (event) => {
    const code = event.keyCode;
    // Under the modal box only the box has keys; the module says which the browser must not
    // act on either (F5 reloads).
    if (about.open) {
      if (_KeptUnderAbout(code)) event.preventDefault();
      return;
    }
    if (event.altKey && event.code in mnemonicActions) {
      event.preventDefault();
      mnemonicActions[event.code]();
      return;
    }
    if (menuOpen() && event.key in menuKeys) {
      event.preventDefault();
      if (menuKeys[event.key]) moveInMenu(menuKeys[event.key]);
      else closeMenu();
      return;
    }
    // Only the two areas take the focus: the module says which one Tab moves it to.
    if (code === kTab) {
      event.preventDefault();
      const next = _TabTarget(areas.indexOf(document.activeElement));
      closeMenu();
      areas[next].focus({ preventScroll: true });
      return;
    }
    if (menuOpen() && (code === 13 || code === 32)) return;  // the menu item's own click
    if (_KeyDown(code, event.shiftKey, event.ctrlKey, event.altKey, event.metaKey)) {
      event.preventDefault();
      closeMenu();
    }
  },
  true
);

document.addEventListener(
  'keyup',
  (event) => {
    _KeyUp(event.keyCode, areas.indexOf(document.activeElement));
  },
  true
);

// The drop timer: one timeout, milliseconds from now, as the form arms it (at a tick's end).

let pending = 0;  // the armed timeout, if any

function armTimer(milliseconds) {
  clearTimeout(pending);
  pending = setTimeout(() => {
    pending = 0;
    _Tick();
  }, milliseconds);
}

function disarmTimer() {
  clearTimeout(pending);
  pending = 0;
}

// The About box and the end of the game.

function showAbout(title, text, paragraphBreak, ok) {
  $('aboutTitle').textContent = text8(title);
  $('aboutText').replaceChildren(
    ...text8(text)
      .split(text8(paragraphBreak))
      .map((paragraph) => Object.assign(document.createElement('p'), { textContent: paragraph }))
  );
  $('aboutOk').textContent = text8(ok);
  closeMenu();
  about.showModal();
}

about.addEventListener('close', () => {
  _AboutClosed();
  areas[lastArea].focus({ preventScroll: true });
});

function showEnded(ended) {
  $('ended').hidden = !ended;
  if (ended) $('again').focus({ preventScroll: true });
  else areas[wellArea].focus({ preventScroll: true });
}

$('again').addEventListener('click', () => _Choose(startCommand));

function say(message, length) {
  // A new text node each time, so that the same message twice is spoken twice.
  $('voice').replaceChildren(text8(message, length));
}

// The window's size on the screen. Where the view holds it and a mouse points, one CSS pixel
// per unit, at the screen's ratio. On a touch screen, or in a view too small for it, the window
// scaled whole to the largest size that fits, by the page's own layout rather than CSS zoom,
// which engines round apart: every part on a whole device pixel, the areas drawn at that many
// device pixels per unit (a whole number where one comes near, kWholeNear), one at least.
const kOutline = 2;  // the window's 1 px outline, on both sides
const kWholeNear = 0.98;
const kSteps = 256;  // the fitted ratio's steps per device pixel, exact in binary
const coarse = matchMedia('(pointer: coarse)');
let zoom = 1;  // CSS pixels per unit
let touching = false;  // whether the last pointer down was a finger or a pen

// The window's device pixels per unit, and the window laid out for them.
function fit() {
  const frame = $('window');
  const client = $('client');
  const screen = devicePixelRatio || 1;
  frame.style.cssText = client.style.cssText = '';
  // Unscaled, one CSS pixel is one unit; the client area keeps its width in a narrow view.
  const inner = [client.offsetWidth, client.offsetHeight];
  const bar = $('menubar').offsetHeight;
  // The layout viewport, which on a phone does not widen with the window when the view is narrow,
  // without the scroll bars that the unscaled window may call for.
  const view = document.documentElement;
  view.style.overflow = 'hidden';
  const wide = view.clientWidth;
  const high = view.clientHeight;
  view.style.overflow = '';
  const room = Math.min(wide / (inner[0] + kOutline), high / (inner[1] + bar + kOutline));
  const largest = screen * room;
  const whole = Math.floor(largest + 1e-6);
  const fitted = coarse.matches || room < 1 ? Math.max(1, whole >= largest * kWholeNear ? whole : Math.floor(largest * kSteps) / kSteps) : screen;
  zoom = fitted / screen;
  if (zoom === 1) return fitted;
  const pixels = (units) => Math.round(units * fitted);
  const css = (units) => pixels(units) / screen + 'px';
  // Centred on whole device pixels.
  const margin = (view, units) => Math.max(0, Math.floor((view * screen - units) / 2)) / screen + 'px';
  frame.style.cssText = `--z:${zoom};--e1:${css(1)};--e2:${css(2)};--m:${css(bar)};margin:${margin(high, pixels(bar) + pixels(inner[1]))} auto auto ${margin(wide, pixels(inner[0]))}`;
  Object.assign(client.style, { width: css(inner[0]), height: css(inner[1]) });
  return fitted;
}

// A new ratio: another screen, the page zoomed, the view resized or turned, or another pointer.
// Zooming resizes the viewport too, and some browsers tell of the new ratio only then.
function followRatio() {
  const now = fit();
  placePad();
  if (now === ratio) return;
  ratio = now;
  placed.forEach(position);
  _Rescale(ratio);
  labels.forEach(drawLabel);
}

function watchRatio() {
  matchMedia(`(resolution: ${devicePixelRatio || 1}dppx)`).addEventListener(
    'change',
    () => {
      followRatio();
      watchRatio();
    },
    { once: true }
  );
}

// The buttons for the arrow keys beside the window on a touch screen, where it leaves room for
// them: below it in portrait, beside it in landscape. Each press goes where the key would,
// and a button held repeats as a held key does on Windows (delay 1, rate 31).
const kButtonRoom = 64;  // CSS px: a button and its gap
const kRepeatDelay = 500;  // ms
const kRepeatEvery = 33;  // ms, 30 a second
const pad = $('pad');

function placePad() {
  const box = $('window').getBoundingClientRect();
  const below = innerHeight - box.bottom;
  const beside = innerWidth - box.right;
  pad.hidden = !coarse.matches || Math.max(below, beside) < kButtonRoom;
  pad.style.cssText = below >= beside ? `inset:${box.bottom}px 0 0` : `inset:0 0 0 ${box.right}px;flex-direction:column`;
}

const press = (code) => _KeyDown(code, 0, 0, 0, 0) && closeMenu();

// The button's next press, ms from now.
function armRepeat(button, ms) {
  button.repeat = setTimeout(() => {
    press(button.key);
    armRepeat(button, kRepeatEvery);
  }, ms);
}

for (const button of pad.children) {
  button.key = +button.dataset.key;
  button.addEventListener('touchstart', (event) => event.cancelable && event.preventDefault());
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();  // the focus stays on the area
    button.setPointerCapture(event.pointerId);
    press(button.key);
    armRepeat(button, kRepeatDelay);
  });
  ['pointerup', 'pointercancel'].forEach((type) =>
    button.addEventListener(type, () => {
      clearTimeout(button.repeat);
      _KeyUp(button.key, lastArea);
    })
  );
}

// emscripten's glue calls ready() once the module runs; this declaration, the later one, is it.
async function ready() {
  const seed = /[#&]seed=(\d+)/.exec(location.hash);
  ratio = fit();
  // The labels' outlines are the face's (the loader's, web/page/loader.js); at a ratio of 1 the
  // strikes draw them, and the face can come after the first picture, two frames on.
  if (ratio !== 1) await songFace();
  _Start(ratio, seed ? Number(seed[1]) : kClockStart);
  placePad();
  areas[wellArea].focus({ preventScroll: true });
  watchRatio();
  addEventListener('resize', followRatio);
  coarse.addEventListener('change', followRatio);
  requestAnimationFrame(() => requestAnimationFrame(() => songFace().then(() => labels.forEach(drawLabel))));
}
