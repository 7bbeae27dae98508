// The page's side of the Web Audio mixer (WebAudioMixer.cpp).
mergeInto(LibraryManager.library, {
});
