// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "boardaccessibility.h"

#include "accessiblehighlight.h"
#include "accessiblejumper.h"

namespace BoardAccessibility {

void Install()
{
    AccessibleHighlight::Install();
    AccessibleJumper::Install();
}

} // namespace BoardAccessibility
