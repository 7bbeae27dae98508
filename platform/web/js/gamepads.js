// The page's side of BrowserGamepads: the pads' motors, where the browser has them.
mergeInto(LibraryManager.library, {
  revstand_gamepads_rumble: function (low, high, milliseconds) {
    if (!navigator.getGamepads) return;
    var pads = navigator.getGamepads();
    for (var i = 0; i < pads.length; ++i) {
      var actuator = pads[i] && pads[i].vibrationActuator;
      if (!actuator || !actuator.playEffect) continue;
      actuator.playEffect('dual-rumble', { duration: milliseconds, strongMagnitude: low, weakMagnitude: high })
        .catch(function () {});
    }
  },
});
