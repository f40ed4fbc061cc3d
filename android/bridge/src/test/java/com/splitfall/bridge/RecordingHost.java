package com.splitfall.bridge;

import java.util.ArrayList;
import java.util.List;

/**
 * A stand-in for the activity: notes every call the game makes, as "method(arg, ...)", and
 * sends messages back through the messenger the game gave it, on the calling thread or on a
 * thread of its own.
 */
public final class RecordingHost implements SdkHost {
    private final List<String> calls = new ArrayList<>();
    private GameMessenger messenger;

    @Override
    public synchronized void attachMessenger(GameMessenger given) {
        messenger = given;
    }

    /** The calls so far, one per line. */
    public synchronized String calls() {
        return String.join("\n", calls);
    }

    public boolean hasMessenger() {
        return messenger() != null && messenger().isAttached();
    }

    /** Sends a message from the calling thread. */
    public void send(String object, String method, String argument) {
        messenger().sendMessage(object, method, argument);
    }

    /** Sends a message from a new Java thread and waits for that thread to end. */
    public void sendFromThread(String object, String method, String argument) throws InterruptedException {
        Thread sender = new Thread(() -> send(object, method, argument), "sdk-callback");
        sender.start();
        sender.join();
    }

    /** A method that fails the way a broken SDK would. */
    public void explode() {
        throw new IllegalStateException("the stand-in SDK failed");
    }

    @Override
    public void initSdk() {
        note("initSdk()");
    }

    @Override
    public void showInterstitial(int randomNum) {
        note("showInterstitial(" + randomNum + ")");
    }

    @Override
    public void showRewardVideo() {
        note("showRewardVideo()");
    }

    @Override
    public void showBanner() {
        note("showBanner()");
    }

    @Override
    public void hideBanner() {
        note("hideBanner()");
    }

    @Override
    public void setBannerAlignType(int alignType) {
        note("setBannerAlignType(" + alignType + ")");
    }

    @Override
    public void openRank() {
        note("openRank()");
    }

    @Override
    public void submitScoreToRank(int rankId, int score) {
        note("submitScoreToRank(" + rankId + ", " + score + ")");
    }

    @Override
    public void openMoreGames() {
        note("openMoreGames()");
    }

    @Override
    public void openReteGame() {
        note("openReteGame()");
    }

    @Override
    public void showToastMsg(String msg) {
        note("showToastMsg(" + msg + ")");
    }

    /** Not one of the SDK's methods: shows that booleans and floats reach Java as they are. */
    public void takeFlags(boolean on, float scale) {
        note("takeFlags(" + on + ", " + scale + ")");
    }

    private synchronized void note(String call) {
        calls.add(call);
    }

    private synchronized GameMessenger messenger() {
        return messenger;
    }
}
