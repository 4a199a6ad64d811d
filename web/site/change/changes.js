// What the learner does with a change, beside Run: Check it against the
// program's own cases (check.js), Share it as a link (share.js), Download
// it and Open a file (files.js). Each module is fetched when first used,
// share.js also when the page opens a link that shares a change.

// `page`, from page.js, holds the parts that they work with: the `editor`,
// the `reader` of the program shown, the `kept` changes and the `runs`,
// with the page's status and the compiler's progress.
export function setUpChanges(page) {
    const message = document.getElementById('change-message');
    const say = (text) => {
        message.textContent = text;
    };
    const files = () => import('./files.js');
    // Each control needs a program shown.
    const control = (id, act) => document.getElementById(id).addEventListener('click', () => {
        if (page.reader.shown === null) {
            say('Choose a program first.');
        } else {
            act();
        }
    });
    // share.js's part, fetched when first needed.
    let sharePart = null;
    let shareComing = null;
    const share = () => {
        shareComing ??= import('./share.js').then(({ setUpShare }) => {
            sharePart = setUpShare(page, say);
            return sharePart;
        });
        return shareComing;
    };
    // check.js's part, once a check has run: its results hold for the
    // source checked.
    let checkPart = null;
    control('check', async () => {
        checkPart = await import('./check.js');
        checkPart.check(page);
    });
    control('share', async () => (await share()).share());
    control('download', async () => (await files()).download(page, say));
    const chooser = document.getElementById('open-file');
    control('open', () => chooser.click());
    chooser.addEventListener('change', async () => {
        const [file] = chooser.files;
        chooser.value = '';
        if (file !== undefined) {
            (await files()).open(page, say, file);
        }
    });
    // A file dropped on the editor is opened, as by Open.
    const editorBox = document.getElementById('editor');
    editorBox.addEventListener('dragover', (event) => {
        if (event.dataTransfer.types.includes('Files')) {
            event.preventDefault();
        }
    });
    editorBox.addEventListener('drop', async (event) => {
        const [file] = event.dataTransfer.files;
        if (file !== undefined) {
            event.preventDefault();
            event.stopPropagation();
            (await files()).open(page, say, file);
        }
    }, { capture: true });
    return {
        // Whether the editor shows a shared source, which no edit keeps.
        shows: () => sharePart?.shows() ?? false,
        // The editor shows another source, or another program.
        sourceChanged: () => checkPart?.markStale(page),
        leave: (next) => sharePart?.leave(next),
        open: async (name, data) => (await share()).open(name, data),
    };
}
