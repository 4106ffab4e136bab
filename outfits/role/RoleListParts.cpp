#include "outfits/role/RoleListParts.h"

#include "engine/templates/Fields.h"

void skinscrollManager::DescribeFields(engine::Fields<skinscrollManager>& /*fields*/) {}
