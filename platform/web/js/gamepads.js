// The page's side of BrowserGamepads: the pads' motors, where the browser has them; else a phone's
// own vibration, the pad's rumble as one pulse of its length (a phone's motor has no strength to set).
mergeInto(LibraryManager.library, {
  revstand_gamepads_rumble: function (low, high, milliseconds) {
    var rumbled = false;
    var pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (var i = 0; i < pads.length; ++i) {
      var actuator = pads[i] && pads[i].vibrationActuator;
      if (!actuator || !actuator.playEffect) continue;
      actuator.playEffect('dual-rumble', { duration: milliseconds, strongMagnitude: low, weakMagnitude: high })
        .catch(function () {});
      rumbled = true;
    }
    if (!rumbled && navigator.vibrate) navigator.vibrate(Math.round(milliseconds));
  },
});
