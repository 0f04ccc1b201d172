#include "shell/sceneloader.h"

#include <memory>

#include "platform/engine.h"

namespace ge {

const Operations& sceneloader::operations() const {
    static const Operations table = operations_of({{"NextScene", op(&sceneloader::NextScene)}});
    return table;
}

void sceneloader::NextScene(int sceneId) {
    sId = sceneId;
    loadingScreen->set_active(true);
    LoadYourAsyncScene();
}

// Polls the background load once a frame. A successful load replaces this scene, routine and
// all; a failed one leaves the scene, so the loading screen goes away again.
void sceneloader::LoadYourAsyncScene() {
    std::shared_ptr<AsyncLoad> asyncLoad;
    engine().start_routine(*this, [this, asyncLoad]() mutable {
        if (!asyncLoad) asyncLoad = engine().load_scene_async(sId);
        if (!asyncLoad->done) return false;
        if (asyncLoad->failed) loadingScreen->set_active(false);
        return true;
    });
}

}  // namespace ge
