import QtQuick
import QtWebEngine

// The desktop's web view. The platform builds it when the first page is asked for; nothing in the scene
// may name this type, or the web engine would load with the game.
Item {
    id: page

    readonly property string address: view.url
    property bool loaded: false
    property bool failed: false
    property int messageCount: 0
    property string lastMessage

    property string home
    // Messages travel over the page's console, marked with this.
    readonly property string envelope: "morqi.post:"
    // Window points to each pixel of the canvas. The page is laid out in points, so that it stays sharp.
    readonly property real fit: Math.min(Window.width / 1080, Window.height / 1920) || 1

    function originOf(url: string): string {
        return /^https?:\/\/[^\/?#]+/i.test(url) ? new URL(url).origin : "";
    }

    function open(url: string) {
        home = originOf(url);
        loaded = false;
        failed = home === "";
        if (!failed)
            view.url = url;
    }

    function post(message: string) {
        lastMessage = message;
        ++messageCount;
    }

    WebEngineView {
        id: view

        // As wide as a phone, in the page's own pixels.
        readonly property real phoneZoom: width / 450
        readonly property int aborted: -3

        // What Escape calls. The engine's own would only step back through the history.
        function goBack() { page.post("close"); }

        objectName: "webEngineView"
        width: Math.round(page.width * page.fit)
        height: Math.round(page.height * page.fit)
        scale: 1 / page.fit
        transformOrigin: Item.TopLeft
        opacity: page.loaded && !page.failed ? 1 : 0
        settings.errorPageEnabled: false
        settings.showScrollBars: false
        settings.javascriptCanOpenWindows: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

        onPhoneZoomChanged: zoomFactor = phoneZoom
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadSucceededStatus) {
                zoomFactor = phoneZoom;
                page.loaded = true;
            } else if (load.status === WebEngineView.LoadFailedStatus && !(page.loaded && load.errorCode === aborted)) {
                page.failed = true;
            }
        }
        onNavigationRequested: request => {
            if (page.originOf(request.url) === page.home)
                return;
            request.reject();
            // The page that was asked for has turned out to lie elsewhere.
            if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.RedirectNavigation && !page.loaded)
                page.failed = true;
        }
        onRenderProcessTerminated: page.failed = true
        onContextMenuRequested: request => request.accepted = true
        onTooltipRequested: request => request.accepted = true
        onJavaScriptDialogRequested: request => {
            request.accepted = true;
            request.dialogReject();
        }
        onJavaScriptConsoleMessage: (level, line) => {
            if (line.startsWith(page.envelope) && line !== page.envelope)
                page.post(line.slice(page.envelope.length));
        }
        Component.onCompleted: userScripts.collection = [{ // qmllint disable type
            name: "mailbox",
            injectionPoint: WebEngineScript.DocumentCreation,
            worldId: WebEngineScript.MainWorld,
            sourceCode: "{ const send = console.log; window.morqi = { post: (text) => send('" + page.envelope + "' + (text ?? '')) }; }"
        }]
    }
}
