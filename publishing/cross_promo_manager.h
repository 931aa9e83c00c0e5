#pragma once

#include <string>

#include "engine/objects/component.h"

namespace engine {
class Application;
}

namespace wendrimar {

struct CrossPromoMetaData;

// The cross-promotion pop-up: the package is initialised once per run, the remote metadata
// switches the pop-up on or off, and the run manager asks for it where one may appear. Nothing
// shows unless the package reported a successful start and the pop-up is switched on; a failed
// start or a failed metadata fetch keeps it off for the run.
//
// A persistent single instance: the first one is kept for the whole run.
class CrossPromoManager : public engine::Component {
public:
    // --- Scene values ----------------------------------------------------------------------------
    // What holds until the metadata says otherwise.
    bool _crossPromoSystemIsON = false;

private:
    bool _sucessfullyInitialized = false;

public:
    static CrossPromoManager* Instance(engine::Application& app);

    bool crossPromoSystemIsON() const { return _crossPromoSystemIsON; }
    bool sucessfullyInitialized() const { return _sucessfullyInitialized; }

    // --- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;

    // --- What callers ask ------------------------------------------------------------------------
    // `forceShow` passes the package's own display rules by.
    void ShowCrossPromoPopUp(bool forceShow);

    // --- Remote metadata -------------------------------------------------------------------------
    void AfterMetadataGrabbing(const CrossPromoMetaData& section);
    void OnMetaDataGrabFail();

    // --- The package's answer --------------------------------------------------------------------
    void OnCrossPromoInitialized(bool success, const std::string& message);
};

}  // namespace wendrimar
