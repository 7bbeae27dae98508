/*
 * Leaves DataManager, BikesManager and Translate to reset what they own and writes the other
 * classes' public statics directly, so a new static that outlives a scene needs its reset added
 * here.
 */
#include "Assets/Scripts/RunState.h"

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/PageSwiper.h"
#include "Assets/Scripts/Translate.h"
#include "Assets/Scripts/TxtAnimate.h"

namespace revstand {

void ResetRunState() {
    DataManager::ResetState();
    BikesManager::ResetState();
    PageSwiper::currentPage = 1;
    Translate::ResetDic();
    Game::totalBonus = 0;
    AdmobManager::rewardedLoaded = false;
    TxtAnimate::flashCountdown = 0;
    TxtAnimate::txtFlashTime = 0;
}

}  // namespace revstand
