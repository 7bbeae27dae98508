// The settings the game reads, by key. The settings file must hold every one of them.
#pragma once

#include <span>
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
    // An address that already carries a query gets the tag as a further parameter: with the tag
    // "x", "page" becomes "page?ref=x" and "page?a=1" becomes "page?a=1&ref=x". The tag goes in
    // exactly as given, so its characters must already be fit for a query.
    address += address.find('?') == std::string::npos ? "?ref=" : "&ref=";
    return address.append(tag);
}
inline constexpr std::string_view kWebsiteHostEn = "hosts.websiteEn";
inline constexpr std::string_view kWebsiteHostPt = "hosts.websitePt";
inline constexpr std::string_view kCodeDebug = "codes.debug";
inline constexpr std::string_view kCode50k = "codes.money50k";
inline constexpr std::string_view kCodeGift = "codes.gift";
inline constexpr std::string_view kSaveCheckKey = "save.checkKey";

// Nothing ties this list to the constants above but its own entries: a new key that is not added
// here is still usable by name but is missing from what Required() returns.
inline constexpr std::string_view kRequired[] = {
    kBannerId,   kInterstitialId, kRewardedId, kPrivacyPolicy, kYoutube,        kGooglePlay,
    kInstagram,  kFacebookEn,     kFacebookPt, kWebsiteEn,     kWebsitePt,      kCampaignTag,
    kWebsiteHostEn, kWebsiteHostPt, kCodeDebug, kCode50k,      kCodeGift,      kSaveCheckKey,
};

// The span points into an array that lives as long as the program, so a caller may keep it.
inline std::span<const std::string_view> Required() { return kRequired; }

}  // namespace revstand::settings
