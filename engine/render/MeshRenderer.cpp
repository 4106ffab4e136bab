/*
 * Adds no template fields beyond those inherited from the base renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/templates/Fields.h"

namespace engine {

void MeshRenderer::DescribeFields(Fields<MeshRenderer>& fields) { fields.Inherit<Renderer>(); }

}  // namespace engine
