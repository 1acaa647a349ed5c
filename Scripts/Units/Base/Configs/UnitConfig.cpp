/*
 * Gives out the template that the settings asset refers to.
 */
#include "Scripts/Units/Base/Configs/UnitConfig.h"

#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units::Base::Configs {

Unit* UnitConfig::Template() const { return _template.Get(); }

}  // namespace Scripts::Units::Base::Configs
