// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#ifndef BOARDACCESSIBILITY_H
#define BOARDACCESSIBILITY_H

// Makes the board's own controls, the highlight circles and the jumper
// drawings, answer assistive technology through their interfaces, as Qt's
// widgets answer through theirs once the application is made. Harmless to
// repeat; the controls themselves know nothing of it.
namespace BoardAccessibility {

void Install();

} // namespace BoardAccessibility

#endif
