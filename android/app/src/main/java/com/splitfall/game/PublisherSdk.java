package com.splitfall.game;

import android.app.Activity;
import android.util.Log;
import android.widget.Toast;

import com.splitfall.bridge.GameMessenger;
import com.splitfall.bridge.SdkMessages;

/**
 * Stands in for the publisher's SDK until its library is added: toasts are shown, every other
 * request is logged. The real SDK goes here, calling {@link #answer} with the game's messages
 * (a rewarded video watched: SdkMessages.VIDEO_SUCCESS; the SDK's own pause and resume around
 * a full-screen ad: PAUSE_GAME and RESUME_GAME; a share: SHARE_SUCCESS or SHARE_FAIL).
 * The game calls in on its own thread; anything that touches views runs on the UI thread.
 */
final class PublisherSdk {
    private static final String TAG = "PublisherSdk";

    private final Activity activity;
    private volatile GameMessenger messenger;

    PublisherSdk(Activity activity) {
        this.activity = activity;
    }

    void setMessenger(GameMessenger given) {
        messenger = given;
    }

    void init() {
        Log.i(TAG, "initSdk");
    }

    void showInterstitial(int randomNum) {
        Log.i(TAG, "showInterstitial " + randomNum + " (no ad network in this build)");
    }

    void showRewardVideo() {
        // No video to watch, so no VIDEO_SUCCESS: the game gives no reward.
        Log.i(TAG, "showRewardVideo (no ad network in this build)");
    }

    void showBanner() {
        Log.i(TAG, "showBanner");
    }

    void hideBanner() {
        Log.i(TAG, "hideBanner");
    }

    void setBannerAlignType(int alignType) {
        Log.i(TAG, "setBannerAlignType " + alignType);
    }

    void openRank() {
        Log.i(TAG, "openRank");
    }

    void submitScoreToRank(int rankId, int score) {
        Log.i(TAG, "submitScoreToRank " + rankId + " " + score);
    }

    void openMoreGames() {
        Log.i(TAG, "openMoreGames");
    }

    void openRateGame() {
        Log.i(TAG, "openReteGame");
    }

    void showToast(final String msg) {
        activity.runOnUiThread(() -> Toast.makeText(activity, msg, Toast.LENGTH_SHORT).show());
    }

    /** Sends one of the SDK's answers to the game; safe from any thread. */
    void answer(String method) {
        GameMessenger current = messenger;
        if (current != null) SdkMessages.send(current, method);
    }
}
