package com.splitfall.bridge;

/** The scene object the SDK's answers go to, and the answers it takes. */
public final class SdkMessages {
    public static final String OBJECT = "Sdk";
    public static final String PAUSE_GAME = "SdkCallPauseGame";
    public static final String RESUME_GAME = "SdkCallResumeGame";
    public static final String VIDEO_SUCCESS = "SdkCallVideoSuccess";
    public static final String SHARE_SUCCESS = "SdkCallShareSuccess";
    public static final String SHARE_FAIL = "SdkCallShareFail";

    private SdkMessages() {}

    /** Sends one answer (no argument) to the game's "Sdk" object. */
    public static void send(GameMessenger messenger, String method) {
        messenger.sendMessage(OBJECT, method, "");
    }
}
