/*
 * Registers the strip's two lists under the names used in template data.
 */
#include "level/road/RoadStripMesh.h"

#include "engine/templates/Fields.h"

void RoadStripMesh::DescribeFields(engine::Fields<RoadStripMesh>& fields) {
  fields.Add("vertices", &RoadStripMesh::vertices).Add("triangles", &RoadStripMesh::triangles);
}
