// Where the answer of a closed message box goes: the screen that owns its kind runs the
// follow-up (Screen::NoticeClosed); the router serves it.
#pragma once

#include "game/screens/screen_id.h"
#include "game/shell/notice_box.h"

namespace k3::screens {

class NoticeFollowUp {
  public:
    virtual ~NoticeFollowUp() = default;
    virtual void FollowUp(ScreenId owner, shell::NoticeKind kind, bool yes) = 0;
};

}  // namespace k3::screens
