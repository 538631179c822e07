// The page's view of the core: the thirty models and one main dialog at a
// time (WebSession). Everything the page decides is asked of these.
#include "models/ModelCatalogue.h"
#include "params/CardContents.h"
#include "web/WebSession.h"

#include <string>
#include <vector>

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// Lists every catalogue model in catalogue order as a plain object, with its list entry text under
// "entry" and its picture under "picture", which is what the page needs to fill its model list.
val models()
{
    val out = val::array();
    for (const ModelDescriptor& model : ModelCatalogue::all()) {
        val row = val::object();
        row.set("entry", std::string(model.listEntry));
        row.set("picture", model.picture);
        out.call<void>("push", row);
    }
    return out;
}

/// What the names in a card's "GSM" folder say about the camera: the other
/// models whose files it holds, the line that says so, and the model to
/// take at once when none is chosen (`entry` empty).
val cardModels(std::string entry, val names)
{
    // The page's array of names is copied by index up to its length, each element converted to
    // std::string, so that CardContents works on C++ strings only.
    std::vector<std::string> gsm;
    const auto count = names["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i)
        gsm.push_back(names[i].as<std::string>());
    // The chosen model is looked up by its list entry and handed to CardContents with the folder's
    // names; the result's models, line and choose are then turned into page values.
    const CardContents::OtherModels found = CardContents::otherModels(ModelCatalogue::find(entry), gsm);
    val out = val::object();
    val models = val::array();
    // Each other model found becomes an object with its list entry and the parameter file name the
    // card holds for it.
    for (const ModelDescriptor* model : found.models) {
        val row = val::object();
        row.set("entry", std::string(model->listEntry));
        row.set("file", std::string(model->fileName));
        models.call<void>("push", row);
    }
    out.set("models", models);
    out.set("line", found.line);
    // An empty string tells the page there is no model to take at once, since found.choose is null
    // then.
    out.set("choose", found.choose ? std::string(found.choose->listEntry) : std::string());
    return out;
}

} // namespace

// Registers the names the page calls: free functions for the model list, card names, version and
// no-selection picture, the clock tick constant, and the Session class, built from a list entry
// and the page's ask function.
EMSCRIPTEN_BINDINGS(krt)
{
    emscripten::function("models", &models);
    emscripten::function("cardModels", &cardModels);
    emscripten::function("version", emscripten::optional_override([] { return std::string(KRT_VERSION); }));
    // The camera form's clock tick period, as a constant the page can read once.
    emscripten::constant("clockTickMs", CameraDialogForm::kClockTickMs);
    emscripten::function("noSelectionPicture", emscripten::optional_override([] {
                             return ModelCatalogue::kNoSelectionPicture;
                         }));
    // Each method below maps one page action onto the session; soundPlaces and controlIds are
    // class functions, called on Session itself without an instance.
    emscripten::class_<WebSession>("Session")
        .constructor<std::string, val>()
        .function("fileName", &WebSession::fileName)
        .function("cardPath", &WebSession::cardPath)
        .function("open", &WebSession::open)
        .function("loadSettings", &WebSession::loadSettings)
        .function("state", &WebSession::state)
        .function("edited", &WebSession::edited)
        .function("mayDiscard", &WebSession::mayDiscard)
        .function("setCustomer", &WebSession::setCustomer)
        .function("clickEmailTie", &WebSession::clickEmailTie)
        .function("selectCountry", &WebSession::selectCountry)
        .function("selectOperator", &WebSession::selectOperator)
        .function("setNetworkField", &WebSession::setNetworkField)
        .function("setIpPart", &WebSession::setIpPart)
        .function("clearWap", &WebSession::clearWap)
        .function("setEncryption", &WebSession::setEncryption)
        .function("setSecurityOption", &WebSession::setSecurityOption)
        .function("setFtpField", &WebSession::setFtpField)
        .function("cameraChoose", &WebSession::cameraChoose)
        .function("cameraClick", &WebSession::cameraClick)
        .function("cameraText", &WebSession::cameraText)
        .function("chooseSound", &WebSession::chooseSound)
        .function("soundRejected", &WebSession::soundRejected)
        .function("soundChecked", &WebSession::soundChecked)
        .function("setClockFromComputer", &WebSession::setClockFromComputer)
        .function("tick", &WebSession::tick)
        .function("defaultSetting", &WebSession::defaultSetting)
        .function("useCard", &WebSession::useCard)
        .function("save", &WebSession::save)
        .function("answer", &WebSession::answer)
        .function("written", &WebSession::written)
        .function("downloaded", &WebSession::downloaded)
        .function("stepDone", &WebSession::stepDone)
        .class_function("soundPlaces", &WebSession::soundPlaces)
        .class_function("controlIds", &WebSession::controlIds)
        .function("soundFile", &WebSession::soundFile)
        .function("soundConversionFailed", &WebSession::soundConversionFailed)
        .function("soundStart", &WebSession::soundStart)
        .function("soundRenamed", &WebSession::soundRenamed)
        .function("soundWritten", &WebSession::soundWritten);
}
