/*
 * Gives the component registry the engine's classes in one call: a single template argument list
 * covers nearly all of them, and one class follows through a function of its own. The headers
 * above are here to declare the classes named in that list.
 */
#include "engine/EngineComponentRegistration.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorButton.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTween.h"
#include "engine/widgets/WorldWidgetRoot.h"
#include "engine/widgets/WrapContentList.h"

namespace engine {

void RegisterEngineComponents() {
  // A class left out still compiles, but this call then does not register it. Several classes
  // share a header, so a name here need not have an include of its own: ScrollViewItem and the
  // WidgetTween classes such as WidgetTweenAlpha have none that matches their name.
  ComponentRegistry::RegisterAll<
    Animation,
    Animator,
    ParticleSystemRenderer,
    BoxCollider,
    CapsuleCollider,
    SphereCollider,
    Camera,
    Light,
    LineRenderer,
    MeshFilter,
    MeshRenderer,
    SceneRenderSettings,
    SkinnedMeshRenderer,
    Anchor,
    AtlasSprite,
    Button,
    ColorButton,
    EventListener,
    Grid,
    InputField,
    Label,
    ModelViewWidget,
    Panel,
    PanelSpring,
    ProgressBar,
    ScrollView,
    ScrollViewItem,
    Slider,
    Table,
    TextureWidget,
    Toggle,
    Widget,
    WidgetCamera,
    WidgetRoot,
    WorldWidgetRoot,
    WidgetTweenPosition,
    WidgetTweenScale,
    WidgetTweenRotation,
    WidgetTweenAlpha,
    WidgetTweenColor,
    WrapContentList,
    WidgetTweenWidth,
    WidgetTweenHeight>();
  // ParticleSystem is absent from the list above, although ParticleSystemRenderer is in it, and is
  // registered through its own static function. Without this line the function would leave it out.
  ParticleSystem::RegisterComponentType();
}

}  // namespace engine
