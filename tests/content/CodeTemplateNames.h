#pragma once

#include "data/CodeTemplateNames.h"

namespace quintet::content {

using quintet::kCodeBullets;
using quintet::kCodeIngameObjects;

}  // namespace quintet::content
