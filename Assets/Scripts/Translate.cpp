/*
 * Keeps one table of texts in a single language and hands them to widgets and to code that asks by
 * key. SetDic fills the table, then gives their texts to the widgets that woke before it was
 * built; later widgets read it as they wake. The table, its built flag and the waiting list are
 * shared by every widget, so changing language takes ResetDic and then SetDic. Placeholders stay
 * in the table and are filled in at lookup.
 */
#include "Assets/Scripts/Translate.h"

#include <string_view>

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Settings.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {

// One row of the table; only the column of the chosen language is copied into the dictionary.
struct Entry {
    const char* key;
    const char* english;
    const char* portuguese;
};

// In the order the table is built. The website texts (txtWebsite) carry the host names from the
// settings and are added on their own.
constexpr Entry kEntries[] = {
    {"notice", "New bikes are coming soon.", "Novas motos estão chegando em breve."},
    {"back", "BACK", "VOLTAR"},
    {"unlockFor", "BUY FOR", "COMPRAR POR"},
    {"watch", "WATCH", "ASSISTIR"},
    {"gotReward", "YOU GOT {reward}!", "VOCÊ GANHOU {reward}!"},
    {"creditsAndMore", "Credits and More", "Créditos e Mais"},
    {"moreFreeGames", "More Free Games", "Mais Jogos Grátis"},
    {"open", "OPEN", "ABRIR"},
    {"txtWasHacked", "ERROR ON SAVING.\nPLEASE RESTART THE GAME.", "ERRO AO SALVAR.\nPOR FAVOR, REINICIE O JOGO."},
    {"txtRewarded", "WATCH THE VIDEO AND EARN {reward}!\n(INTERNET REQUIRED)",
     "ASSISTA AO VÍDEO E GANHE {reward}!\n(REQUER INTERNET)"},
    {"internetRequired", "INTERNET REQUIRED", "REQUER INTERNET"},
    {"loadingVideo", "LOADING VIDEO...", "CARREGANDO VÍDEO..."},
    {"internetNotFound", "INTERNET NOT FOUND", "INTERNET NÃO ENCONTRADA"},
    {"dailyReward", "$$$ DAILY REWARD $$$", "$$$ RECOMPENSA DIÁRIA $$$"},
    {"dailyRewardDescr", "Play every day and earn free money!\nToday you earn ${$}!",
     "Jogue todos os dias e ganhe dinheiro grátis!\nHoje, você ganha ${$}!"},
    {"buyFor", "BUY FOR $", "COMPRAR POR $"},
    {"cancel", "CANCEL", "CANCELAR"},
    {"graphicsProgrammingMusic", "GRAPHICS & PROGRAMMING", "GRÁFICOS & PROGRAMAÇÃO"},
    {"morvessa", "Morvessa", "Morvessa"},
    {"thanks", "THANKS", "AGRADECIMENTOS"},
    {"txtThanks", "You: for playing this game.\nGod: for being so great and good.",
     "Você: por jogar este jogo.\nDeus: por ser tão grande e bom."},
    {"txtSolvane", "\"Peace is the quiet that stays when the engine stops.\" Solvane",
     "\"A paz é o silêncio que fica quando o motor para.\" Solvane"},
    {"txtYoutube", "Visit the Youtube channel to follow game launches, updates and more.",
     "Visite e se inscreva no canal do Youtube para acompanhar lançamentos de jogos, atualizações e mais."},
    {"txtGoogleplay", "See all developer games on Google Play Store.",
     "Ver todos os jogos do desenvolvedor na Google Play Store."},
    {"txtInstagram", "Follow the Brivanta profile on Instagram.", "Siga o perfil Brivanta no Instagram."},
    {"txtFacebook", "Like the Dulvane fanpage on Facebook.", "Curta a página Brivanta no Facebook."},
    {"quitAsk", "Leave the game?", "Sair do jogo?"},
    {"leave", "LEAVE", "SAIR"},
    {"stay", "STAY", "FICAR"},
    {"engineBlown", "ENGINE BLOWN!", "MOTOR ESTOURADO!"},
    {"engineBlownInfo", "THIS VISIT'S BONUS IS LOST.\nTAP BACK TO RETURN TO THE GARAGE.",
     "O BÔNUS DESTA VISITA FOI PERDIDO.\nTOQUE EM VOLTAR PARA IR À GARAGEM."},
    {"saveFailed", "Your progress could not be saved. The game will try again at the next save.",
     "Não foi possível salvar o seu progresso. O jogo tentará de novo no próximo salvamento."},
    {"saveKept", "The save file could not be read. It is kept as it is, and this game will not save over it.",
     "Não foi possível ler o arquivo salvo. Ele foi mantido como está, e este jogo não vai salvar por cima dele."},
    {"saveSetAside", "The save file was damaged. It was set aside, and a new game begins.",
     "O arquivo salvo estava danificado. Ele foi guardado à parte, e um novo jogo começa."},
    {"screenshotSaved", "Screenshot saved: {path}", "Captura de tela salva: {path}"},
    {"screenshotNotSaved", "Screenshot not saved: {reason}", "Captura de tela não salva: {reason}"},
};

// Built at run time because the host names come from the settings. As in SetDic, a language number
// other than 0 means Portuguese.
std::string WebsiteText(int lang) {
    if (lang == 0) return "Visit " + App::Setting(settings::kWebsiteHostEn) + " and play hundreds of free games.";
    return "Visite " + App::Setting(settings::kWebsiteHostPt) + " e jogue centenas de jogos grátis.";
}

// The search resumes behind the text just put in, so a value that itself contains the placeholder
// is not expanded again. The placeholder must not be empty: an empty string is found at every
// position, and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// The settings reference is looked up on each call, even when the table is already built and the
// rest is skipped.
void Translate::SetDic() {
    settingsClass = FindObjectOfType<Settings>();
    if (set) return;
    // Portuguese unless English is chosen: the settings start in Portuguese.
    const int lang = settingsClass ? settingsClass->lang : 1;
    // The first text stored under a key wins, since emplace leaves an existing entry alone.
    for (const Entry& e : kEntries) dic.emplace(e.key, lang == 0 ? e.english : e.portuguese);
    dic.emplace("txtWebsite", WebsiteText(lang));
    // The long texts are joined from entries already in the dictionary, so they have to come after
    // the loop above. Before it, each part would read as an empty string and be stored as such.
    dic.emplace("txtCredits", GetLongText("txtCredits"));
    dic.emplace("txtDailyReward", GetLongText("txtDailyReward"));
    // Set before the widgets are served, because TranslateText does nothing while the table counts
    // as unbuilt.
    set = true;
    for (const Ref<Translate>& widget : waiting) {
        // A widget destroyed while it waited has an empty reference and is passed over.
        if (widget) widget->TranslateText();
    }
    waiting.clear();
}

// Widgets that have already taken their text keep it, as they are not put back on the waiting
// list. Until the next SetDic, GetTranslation gives back bare keys.
void Translate::ResetDic() {
    dic.clear();
    set = false;
}

// Joins table entries into one text. The parts are copied, so a later change to an entry would not
// reach the joined text. An id it does not know gives an empty string.
std::string Translate::GetLongText(const std::string& id) {
    if (id == "txtCredits") {
        return dic["graphicsProgrammingMusic"] + "\n" + dic["morvessa"] + "\n\n" + dic["thanks"] + "\n" +
               dic["txtThanks"] + "\n\n" + dic["txtSolvane"];
    }
    if (id == "txtDailyReward") return dic["dailyReward"] + "\n" + dic["dailyRewardDescr"];
    return "";
}

std::string Translate::GetTranslation(const std::string& id) {
    const auto found = dic.find(id);
    if (found == dic.end()) return id;
    // Works on a copy, so the table keeps its placeholder and the reward amount is read afresh at
    // each call.
    std::string text = found->second;
    ReplaceAll(text, "{reward}", "$" + FloatToText(AdmobManager::reward));
    return text;
}

// The reward is filled in before the value goes in, so a value that happens to contain "{reward}"
// is shown as it is.
std::string Translate::GetTranslation(const std::string& id, std::string_view field, const std::string& value) {
    std::string text = GetTranslation(id);
    ReplaceAll(text, field, value);
    return text;
}

void Translate::Awake() {
    // Waiting lets SetDic reach a widget that is hidden and has not had its first frame.
    if (set) TranslateText();
    else waiting.emplace_back(this);
}

// A widget whose first frame comes before the table is built keeps the text that the scene gave it.
void Translate::Start() {
    // Once off the list, a widget is not touched by a later SetDic, so a text that code writes to
    // it afterwards stays. A widget that found the table built in Awake was not listed, and
    // nothing is removed.
    std::erase(waiting, this);
    TranslateText();
}

void Translate::TranslateText() {
    // Without the check on the built flag, a lookup in the empty table would put the bare key on
    // screen.
    if (id.empty() || !set) return;
    if (auto* text = gameObject().GetComponent<Text>()) text->text = GetTranslation(id);
}

}  // namespace revstand
