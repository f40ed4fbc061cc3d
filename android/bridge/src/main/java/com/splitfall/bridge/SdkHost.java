package com.splitfall.bridge;

/**
 * What the activity around the game offers it: the publisher SDK's void methods, called by
 * name from the game with these exact argument lists. The SDK answers through the messenger,
 * with messages to the object "Sdk" (see {@link SdkMessages}).
 */
public interface SdkHost {
    /** Gives the activity the way back to the game; called once when the game connects. */
    void attachMessenger(GameMessenger messenger);

    void initSdk();

    void showInterstitial(int randomNum);

    void showRewardVideo();

    void showBanner();

    void hideBanner();

    /** 0 to 2: along the bottom (middle, left, right); 3 to 5: along the top. */
    void setBannerAlignType(int alignType);

    void openRank();

    void submitScoreToRank(int rankId, int score);

    void openMoreGames();

    void openReteGame();

    void showToastMsg(String msg);
}
