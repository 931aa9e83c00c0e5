#pragma once

namespace wendrimar {

// Which prompt a rating request shows on Android. The numbers are the remote section's.
enum class AndroidRatingMethod : int {
    STANDARD_PopUp = 0,
    RATING_DIALOG_PopUp = 1,
    BEGGING_PopUp = 2,
    IN_APP_PopUp = 3,
};

// Which prompt a rating request shows on iOS. The numbers are the remote section's.
enum class IosRatingMethod : int {
    STANDARD_PopUp = 0,
    RATING_DIALOG_iOSReview = 1,
    BEGGING_PopUp = 2,
};

// What a rate-us button does when pressed. The numbers are the remote section's.
enum class RateUsBtnAction : int {
    Open_Store_Page = 0,
    Open_Standard_PopUp = 1,
    Open_Begging_PopUp = 2,
    Disable_Button = 3,
};

// A rate-us button's choice, handed along with its request.
struct RateUsBtnActionSettings {
    RateUsBtnAction actionType = RateUsBtnAction::Open_Store_Page;
};

}  // namespace wendrimar
