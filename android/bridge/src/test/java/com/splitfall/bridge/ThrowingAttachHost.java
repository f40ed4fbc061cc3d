package com.splitfall.bridge;

/**
 * A stand-in for an activity whose attachMessenger keeps the messenger and then fails, the way
 * a broken SDK set-up would: the game must not leave the kept messenger pointing at it.
 */
public final class ThrowingAttachHost {
    private GameMessenger messenger;

    public synchronized void attachMessenger(GameMessenger given) {
        messenger = given;
        throw new IllegalStateException("the stand-in SDK failed to attach");
    }

    public synchronized boolean hasMessenger() {
        return messenger != null && messenger.isAttached();
    }

    /** Sends a message through the kept messenger, as a late SDK callback would. */
    public void send(String object, String method, String argument) {
        GameMessenger kept;
        synchronized (this) {
            kept = messenger;
        }
        if (kept != null) kept.sendMessage(object, method, argument);
    }
}
