package com.splitfall.bridge;

/**
 * The way back from the device to the game: messages by method name to a named scene object.
 * The game makes one when it connects to the activity and hands it over with
 * {@link SdkHost#attachMessenger}. Safe to call from any thread; the game takes the messages at
 * the start of its next frame. Once the game has let go of it, messages are ignored.
 */
public final class GameMessenger {
    // The game's bridge, as the native side gave it; 0 once the game has let go.
    private long handle;

    private GameMessenger(long handle) {
        this.handle = handle;
    }

    /** Sends `method` with `argument` (may be empty) to the scene object named `object`. */
    public synchronized void sendMessage(String object, String method, String argument) {
        if (handle != 0) nativeSendMessage(handle, object, method, argument);
    }

    /** True while the game still listens. */
    public synchronized boolean isAttached() {
        return handle != 0;
    }

    // Called by the game when its bridge goes away; waits for a message being handed over.
    private synchronized void detach() {
        handle = 0;
    }

    private static native void nativeSendMessage(long handle, String object, String method, String argument);
}
