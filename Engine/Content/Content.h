#pragma once
// The content module in one include: assets, the asset database, types by name, references as
// fields, scene and template files, Instantiate. The file formats are described in Content/README.md.
#include "Engine/Content/Asset.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/FieldCopy.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/References.h"
#include "Engine/Content/SceneFile.h"
#include "Engine/Content/TypeRegistry.h"
