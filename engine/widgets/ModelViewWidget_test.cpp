#include "engine/widgets/ModelViewWidget.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class ModelViewWidgetTest : public WidgetTest {};

int CameraChildren(const ModelViewWidget& view) {
  int found = 0;
  for (const Transform* child : view.transform()->children()) {
    if (child->gameObject()->name() == ModelViewWidget::kCameraName) ++found;
  }
  return found;
}

// A page prepared before it first shows has its camera already, stopped; showing it takes that
// camera up and makes no other, and hiding it stops it again.
TEST_F(ModelViewWidgetTest, APreparedCameraWaitsStoppedAndIsTheOneTheFirstShowUses) {
  GameObject* page = Child("Page");
  page->SetActive(false);
  auto* view = Add<ModelViewWidget>("ModelView", page);
  view->SetDimensions(100, 100);

  view->PrepareCamera();
  ASSERT_EQ(CameraChildren(*view), 1);
  const Transform* made = view->transform()->GetChild(0);
  EXPECT_FALSE(made->gameObject()->activeSelf());
  EXPECT_EQ(view->camera(), nullptr) << "no camera while the page is hidden";

  view->PrepareCamera();
  page->SetActive(true);
  EXPECT_EQ(CameraChildren(*view), 1);
  ASSERT_NE(view->camera(), nullptr);
  EXPECT_EQ(view->camera()->transform(), made);
  EXPECT_TRUE(made->gameObject()->activeSelf());

  page->SetActive(false);
  EXPECT_FALSE(made->gameObject()->activeSelf());
}

// The texture a page first shows its model in is the one its preparation made, and it stays the
// one while the model is switched off and on again; only another size makes another.
TEST_F(ModelViewWidgetTest, APreparedTextureServesEveryShowAtItsSize) {
  GameObject* page = Child("Page");
  page->SetActive(false);
  auto* view = Add<ModelViewWidget>("ModelView", page);
  view->SetDimensions(120, 80);
  view->PrepareCamera();

  page->SetActive(true);
  Step();
  const std::shared_ptr<RenderTexture> first = view->renderTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 120);
  EXPECT_EQ(first->height(), 80);
  EXPECT_EQ(view->camera()->targetTexture(), first) << "the camera draws what the widget shows";

  GameObject* model = Child("Model", view->gameObject());
  view->SetSubject(model);
  model->SetActive(false);
  Step();
  EXPECT_EQ(view->renderTexture(), nullptr) << "no model, no picture";
  model->SetActive(true);
  Step();
  EXPECT_EQ(view->renderTexture(), first);

  view->SetDimensions(60, 80);
  Step();
  ASSERT_NE(view->renderTexture(), first);
  EXPECT_EQ(view->renderTexture()->width(), 60);
  EXPECT_EQ(view->camera()->targetTexture(), view->renderTexture());
}

}  // namespace
}  // namespace engine
