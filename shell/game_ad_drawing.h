#pragma once
// How the game's own ad service looks: a loaded banner as a marked ad area of its size, a shown
// rewarded ad as a dimmed screen with a panel, its reward and a close button.

#include "platform/ads.h"
#include "platform/draw_list.h"
#include "platform/geometry.h"

namespace ge {

void draw_banner_ad(Rect rect, DrawList& list);
void draw_rewarded_ad(const AdReward& reward, DrawList& list);
// Where the rewarded ad's close button is.
Rect rewarded_ad_close_button();

}  // namespace ge
