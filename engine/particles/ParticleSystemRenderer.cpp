/*
 * Describes no template fields beyond those inherited from the base Renderer.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/templates/Fields.h"

namespace engine {

void ParticleSystemRenderer::DescribeFields(Fields<ParticleSystemRenderer>& fields) { fields.Inherit<Renderer>(); }

}  // namespace engine
