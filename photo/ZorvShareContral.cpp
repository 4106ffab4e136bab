#include "photo/ZorvShareContral.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"

void ZorvShareContral::DescribeFields(engine::Fields<ZorvShareContral>& fields) {
  fields.Add("WhereShare", &ZorvShareContral::WhereShare);
}

void ZorvShareContral::ShowShare(bool /*NeedSetAdpt*/) { gameObject()->SetActive(true); }
