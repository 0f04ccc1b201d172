#pragma once
// The loader: shows a loading screen and loads a scene by build index in the background.

#include "platform/fields.h"

namespace ge {

class sceneloader : public Component {
  public:
    static constexpr std::string_view kTypeName = "sceneloader";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    void NextScene(int sceneId);

  private:
    void LoadYourAsyncScene();

    int sId = 0;
    Field<SceneObject> loadingScreen{this, "loadingScreen"};
};

}  // namespace ge
