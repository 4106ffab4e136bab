// ZorvShareContral: the share panel, in its least form: it shows its node when asked and keeps
// the share source code a share would report. The logo, the share buttons, the QR code and the
// share detail page come with the photo and sharing pages.
//
// Example:
//   share->WhereShare = 4;
//   share->ShowShare(true);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvShareContral : public engine::ComponentOf<ZorvShareContral> {
 public:
  ZORV_COMPONENT(ZorvShareContral);
  static void DescribeFields(engine::Fields<ZorvShareContral>& fields);

  // ShowShare: shows the panel; NeedSetAdpt (fit the panel to the screen class) changes nothing here.
  void ShowShare(bool NeedSetAdpt);

  int WhereShare = 0;
};
