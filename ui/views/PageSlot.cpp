/*
 * On Awake, loads the page named in its field under its own transform, unless one is already
 * built.
 */
#include "ui/views/PageSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "ui/UiPages.h"

void PageSlot::DescribeFields(engine::Fields<PageSlot>& fields) { fields.Add("page", &PageSlot::page); }

void PageSlot::Awake() {
  if (built || page.empty()) return;
  built = UiPages::Load(page, transform());
}
