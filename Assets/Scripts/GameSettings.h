// The settings the game reads, by key. What each must hold is checked when the file is read
// (app/GameBoot.cpp): the game never sees a missing or ill-typed one.
#pragma once

#include <string>
#include <string_view>

namespace revstand::settings {

inline constexpr std::string_view kBannerId = "ads.bannerId";
inline constexpr std::string_view kInterstitialId = "ads.interstitialId";
inline constexpr std::string_view kRewardedId = "ads.rewardedId";
inline constexpr std::string_view kPrivacyPolicy = "links.privacyPolicy";
inline constexpr std::string_view kYoutube = "links.youtube";
inline constexpr std::string_view kGooglePlay = "links.googlePlay";
inline constexpr std::string_view kInstagram = "links.instagram";
inline constexpr std::string_view kFacebookEn = "links.facebookEn";
inline constexpr std::string_view kFacebookPt = "links.facebookPt";
inline constexpr std::string_view kWebsiteEn = "links.websiteEn";
inline constexpr std::string_view kWebsitePt = "links.websitePt";
inline constexpr std::string_view kCampaignTag = "links.campaignTag";
// A website address as the game opens it: with the campaign tag as its `ref`.
inline std::string WithCampaignTag(std::string address, std::string_view tag) {
    address += address.find('?') == std::string::npos ? "?ref=" : "&ref=";
    return address.append(tag);
}
inline constexpr std::string_view kWebsiteHostEn = "hosts.websiteEn";
inline constexpr std::string_view kWebsiteHostPt = "hosts.websitePt";
inline constexpr std::string_view kCodeDebug = "codes.debug";
inline constexpr std::string_view kCode50k = "codes.money50k";
inline constexpr std::string_view kCodeGift = "codes.gift";
inline constexpr std::string_view kSaveCheckKey = "save.checkKey";

}  // namespace revstand::settings
