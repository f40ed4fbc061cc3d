package com.splitfall.game;

import com.splitfall.bridge.GameMessenger;
import com.splitfall.bridge.SdkHost;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity runs the native game; the SDK methods the game calls by
 * name land here and go to the publisher SDK. The game hands over its messenger when its
 * bridge connects; the SDK's answers go back through it.
 */
public class SplitfallActivity extends SDLActivity implements SdkHost {
    private final PublisherSdk sdk = new PublisherSdk(this);

    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    public void attachMessenger(GameMessenger messenger) {
        sdk.setMessenger(messenger);
    }

    @Override
    public void initSdk() {
        sdk.init();
    }

    @Override
    public void showInterstitial(int randomNum) {
        sdk.showInterstitial(randomNum);
    }

    @Override
    public void showRewardVideo() {
        sdk.showRewardVideo();
    }

    @Override
    public void showBanner() {
        sdk.showBanner();
    }

    @Override
    public void hideBanner() {
        sdk.hideBanner();
    }

    @Override
    public void setBannerAlignType(int alignType) {
        sdk.setBannerAlignType(alignType);
    }

    @Override
    public void openRank() {
        sdk.openRank();
    }

    @Override
    public void submitScoreToRank(int rankId, int score) {
        sdk.submitScoreToRank(rankId, score);
    }

    @Override
    public void openMoreGames() {
        sdk.openMoreGames();
    }

    @Override
    public void openReteGame() {
        sdk.openRateGame();
    }

    @Override
    public void showToastMsg(String msg) {
        sdk.showToast(msg);
    }
}
