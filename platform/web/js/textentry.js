// The page's side of BrowserInput's text box: a phone's on-screen keyboard comes up only for a
// text box of the page, so one sits, invisible, over the game's focused text field.
mergeInto(LibraryManager.library, {
  // Beside the canvas: transparent, at 16 px so that a phone does not zoom in when it takes the
  // focus, and telling the game its whole text whenever that changes.
  revstand_text_entry_make: function (canvasSelector) {
    var canvas = document.querySelector(UTF8ToString(canvasSelector));
    if (!canvas || document.getElementById('revstand-text-entry')) return;
    var entry = document.createElement('input');
    entry.id = 'revstand-text-entry';
    entry.type = 'text';
    entry.autocomplete = 'off';
    entry.spellcheck = false;
    entry.setAttribute('autocapitalize', 'off');
    entry.setAttribute('autocorrect', 'off');
    entry.setAttribute('aria-label', 'code');
    entry.style.cssText = 'position:absolute;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
      'margin:0;font-size:16px;background:transparent;color:transparent;caret-color:transparent;outline:none;' +
      'display:none';
    entry.addEventListener('input', function () {
      Module.ccall('revstand_text_entered', null, ['string'], [entry.value]);
    });
    canvas.parentNode.appendChild(entry);
  },

  // Over the field's box (CSS pixels from the canvas's corner), holding `text` when it appears.
  revstand_text_entry_show: function (x, y, width, height, text) {
    var entry = document.getElementById('revstand-text-entry');
    if (!entry) return;
    entry.style.left = x + 'px';
    entry.style.top = y + 'px';
    entry.style.width = width + 'px';
    entry.style.height = height + 'px';
    if (entry.style.display === 'none') {
      entry.value = UTF8ToString(text);
      entry.style.display = 'block';
    }
    if (document.activeElement !== entry) entry.focus({ preventScroll: true });
  },

  revstand_text_entry_hide: function () {
    var entry = document.getElementById('revstand-text-entry');
    if (!entry || entry.style.display === 'none') return;
    entry.blur();
    entry.style.display = 'none';
  },

  revstand_text_entry_focused: function () {
    var entry = document.getElementById('revstand-text-entry');
    return entry && document.activeElement === entry ? 1 : 0;
  },
});
