// The save folder's copy in the page's IndexedDB, which web/page/pre.js reads back before the game
// starts and writes after each save: the page tells the game here how that went, and the game
// hears it through platform/files.h (OnStoreFailure, StoreUnreadBecause).
#include <emscripten.h>

#include <string>

#include "platform/engine.h"
#include "platform/posix/FolderStore.h"

// Before main, when the folder could not be read back.
extern "C" EMSCRIPTEN_KEEPALIVE void revstand_save_folder_unread(const char* reason) {
    engine::posix::FolderStore::SetUnread(std::string("the browser's storage (IndexedDB) could not be read back: ") +
                                          reason);
}

// Each time a copy of the folder ends: an empty failure once IndexedDB holds every save so far.
extern "C" EMSCRIPTEN_KEEPALIVE void revstand_save_folder_stored(const char* failure) {
    if (*failure == '\0') {
        engine::Log("The saves so far are in the browser's storage (IndexedDB).");
        return;
    }
    engine::posix::FolderStore::Failed(std::string("the browser's storage (IndexedDB) did not keep it: ") + failure);
}
