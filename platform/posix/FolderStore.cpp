/*
 * Holds one listener and one reason for the whole process: the platform sets them off through
 * FolderStore, and the game reaches them through the free functions.
 */
#include "platform/posix/FolderStore.h"

#include <utility>

#include "platform/files.h"

namespace engine {

namespace {
std::function<void(const std::string&)> failureListener;
std::string unreadBecause;
}  // namespace

void OnStoreFailure(std::function<void(const std::string& reason)> listener) { failureListener = std::move(listener); }

std::string StoreUnreadBecause() { return unreadBecause; }

namespace posix {

void FolderStore::Failed(const std::string& reason) {
    // With no listener set the reason is dropped, not kept for a later one.
    if (failureListener) failureListener(reason);
}

void FolderStore::SetUnread(std::string reason) { unreadBecause = std::move(reason); }

}  // namespace posix

}  // namespace engine
